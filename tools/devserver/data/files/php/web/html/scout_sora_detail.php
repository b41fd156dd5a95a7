<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Special scout details</title><link rel="stylesheet" href="help/help.css"></head>
<body id="top">
<h2>Chances</h2>
<table class="menu"><tr><td><b>Rarity</b></td><td><b>Chance</b></td></tr><tr><td>Super rare</td><td>3%</td></tr><tr><td>Rare</td><td>17%</td></tr><tr><td>Normal</td><td>80%</td></tr></table>
<h2>Limited time</h2>
<p>The special scout is open only while its banner shows. Its featured heroine is twice as likely as the others of her rarity.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="help/help_menu.html">Help menu</a></p>
</body>
</html>
