<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Welcome to the spring season</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<h2 id="n1">Welcome to the spring season</h2>
<p class="banner"><img src="banner/banner_03.png" width="320" height="100" alt=""></p>
<p>The spring season has begun! All divisions start afresh, and every club that plays five matches this week receives a spring kit for one heroine.</p>
</body>
</html>
