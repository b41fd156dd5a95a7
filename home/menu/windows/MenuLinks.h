/*
 * Fixed addresses for the links window, as compile-time constants that several sources can
 * include.
 */
#pragma once

// The outside pages of the links window; configuration of this build.

namespace MenuLinks {

inline constexpr const char* kCommunity = "https://forum.example.com/pitchside";
// The portal address comes in three parts: the path brings its own leading slash, but the query
// has no "?", so whoever joins them must add it.
inline constexpr const char* kPortalHost = "https://portal.example.com";
inline constexpr const char* kPortalPath = "/novasquad/game";
inline constexpr const char* kPortalQuery = "utm_source=novasquad&utm_medium=menu&utm_campaign=app";
inline constexpr const char* kOfficialSite = "https://pitchside.example.com/";
inline constexpr const char* kSiblingSite = "https://studio.example.com/";
inline constexpr const char* kVideoPlaylist = "https://video.example.com/playlist?list=pitchside";
inline constexpr const char* kVideoChannel = "https://channel.example.net/pitchside";

}  // namespace MenuLinks
