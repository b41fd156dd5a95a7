<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Dragon league</title><link rel="stylesheet" href="../../help/help.css"></head>
<body id="top">
<h2>The dragon league</h2>
<p>The dragon league is an exhibition of the strongest clubs. Beat its dragons one after another; each win raises your rank in its ranking.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="../../help/help_menu.html">Help menu</a></p>
</body>
</html>
