// Start-up hook that hands the key resource and token cipher to the foundation's Common.
#pragma once

// Installs what the foundation's Common asks of this layer: the key resource's passwords
// ("s1".."s3") and the token cipher. The app calls it once at start-up, before the first
// request.
void InstallCodecProviders();
