<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Maintenance on Monday night</title><link rel="stylesheet" href="notice.css"></head>
<body id="top">
<h2 id="n2">Maintenance on Monday night</h2>
<p>The servers will be down for maintenance on Monday from 02:00 to 05:00. Matches started before the maintenance are kept; please finish them afterwards. Hearts will be given to every club as an apology for the wait.</p>
</body>
</html>
