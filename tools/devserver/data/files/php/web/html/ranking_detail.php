<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Win ranking</title><link rel="stylesheet" href="help/help.css"></head>
<body id="top">
<h2>Wins</h2>
<p>The win ranking counts the league matches your club has won this season. A draw counts for nothing; a loss takes nothing away.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="help/help_menu.html">Help menu</a></p>
</body>
</html>
