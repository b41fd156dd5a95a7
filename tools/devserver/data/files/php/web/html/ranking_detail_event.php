<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Event ranking</title><link rel="stylesheet" href="help/help.css"></head>
<body id="top">
<h2>How points are counted</h2>
<p>Every match of the event league gives event points: more for a win, more again for bonus heroines in your line-up.</p>
<h2>Rewards</h2>
<ul>
<li>1st to 10th: a super rare heroine and 3000 hearts.</li>
<li>11th to 100th: 1000 hearts.</li>
<li>Everyone who plays: a blossom medal.</li>
</ul>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="help/help_menu.html">Help menu</a></p>
</body>
</html>
