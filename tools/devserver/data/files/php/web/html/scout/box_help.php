<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Box scouts</title><link rel="stylesheet" href="../help/help.css"></head>
<body id="top">
<h2>How a box works</h2>
<p>A box holds a fixed number of prizes. Every draw takes one prize out of it, so each draw leaves one prize fewer, and nothing in the box is ever drawn twice.</p>
<p>The panel shows how many prizes are left. Once the box is empty it cannot be drawn from until it is filled again.</p>
<h2>Filling a box again</h2>
<p>After a draw a box may be reset: it is filled with all its prizes again. A box offers only a few resets; the panel says how many are left.</p>
<h2>Fountains</h2>
<p>A fountain has steps. Before its last step, the fountain moves on to its next step instead of being reset; at the last step it is reset like any other box.</p>
<h2>What is left</h2>
<p>The box's Contents button lists every prize still in your box.</p>
<p class="back"><a href="#top">Back to the top</a> &middot; <a href="../help/help_menu.html">Help menu</a></p>
</body>
</html>
