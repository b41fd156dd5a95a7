<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Friendly matches give double fan points</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<h2 id="n5">Friendly matches give double fan points</h2>
<p>This weekend every friendly match gives double fan points. Invite your friends and play a few!</p>
</body>
</html>
