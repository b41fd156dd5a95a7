<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Team battle</title><link rel="stylesheet" href="../help/help.css"></head>
<body id="top">
<h2>Teams</h2>
<p>In a team battle your club joins a team of clubs. Every match a member wins adds to the team's score.</p>
<h2>Rewards</h2>
<p>All members of the winning teams receive the battle's rewards when it ends.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="../help/help_menu.html">Help menu</a></p>
</body>
</html>
