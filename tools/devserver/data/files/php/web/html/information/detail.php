<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Notices</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<p>The latest news of the club and the league.</p>
<h2 id="n1">Welcome to the spring season</h2>
<p class="banner"><img src="banner/banner_03.png" width="320" height="100" alt=""></p>
<p>The spring season has begun! All divisions start afresh, and every club that plays five matches this week receives a spring kit for one heroine.</p>
<h2 id="n2">Maintenance on Monday night</h2>
<p>The servers will be down for maintenance on Monday from 02:00 to 05:00. Matches started before the maintenance are kept; please finish them afterwards. Hearts will be given to every club as an apology for the wait.</p>
<h2 id="n3">Spring cup: play and win blossom medals</h2>
<p class="banner"><img src="banner/banner_01.png" width="320" height="100" alt=""></p>
<p>Play exhibition matches in the spring cup to collect blossom medals, and exchange them for rare skills and the spring costume. Heroines in spring kits earn double medals.</p>
<h2 id="n4">New heroine scout: Chika in spring kit</h2>
<p class="banner"><img src="banner/banner_02.png" width="320" height="100" alt=""></p>
<p>Chika joins the scout in her spring kit until the end of the month. Her new skill lets the whole team press higher for three turns.</p>
<h2 id="n5">Friendly matches give double fan points</h2>
<p>This weekend every friendly match gives double fan points. Invite your friends and play a few!</p>
</body>
</html>
