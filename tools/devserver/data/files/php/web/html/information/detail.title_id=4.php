<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>New heroine scout: Chika in spring kit</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<h2 id="n4">New heroine scout: Chika in spring kit</h2>
<p class="banner"><img src="banner/banner_02.png" width="320" height="100" alt=""></p>
<p>Chika joins the scout in her spring kit until the end of the month. Her new skill lets the whole team press higher for three turns.</p>
</body>
</html>
