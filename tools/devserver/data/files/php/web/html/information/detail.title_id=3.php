<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Spring cup: play and win blossom medals</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<h2 id="n3">Spring cup: play and win blossom medals</h2>
<p class="banner"><img src="banner/banner_01.png" width="320" height="100" alt=""></p>
<p>Play exhibition matches in the spring cup to collect blossom medals, and exchange them for rare skills and the spring costume. Heroines in spring kits earn double medals.</p>
</body>
</html>
