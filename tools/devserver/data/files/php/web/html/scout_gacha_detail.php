<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Scout details</title><link rel="stylesheet" href="help/help.css"></head>
<body id="top">
<h2>Chances</h2>
<table class="menu"><tr><td><b>Rarity</b></td><td><b>Chance</b></td></tr><tr><td>Super rare</td><td>3%</td></tr><tr><td>Rare</td><td>17%</td></tr><tr><td>Normal</td><td>80%</td></tr></table>
<h2>Ten draws</h2>
<p>A ten-draw gives at least one rare heroine or better.</p>
<h2>Heroines</h2>
<p>Every heroine of the scout can be drawn; a heroine you already have raises her rarity gauge instead.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="help/help_menu.html">Help menu</a></p>
</body>
</html>
