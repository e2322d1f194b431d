#pragma once
#include <filesystem>
#include <vector>

namespace platform {

// The folder of the game's fonts, pictures and sounds, found beside the running program so that
// a build tree and an installed copy each use their own: `assets/` next to the program in a build
// tree, the share folder of its prefix (`../share/fashion-studio`) once installed. Empty when
// neither holds them.
const std::filesystem::path& assetFolder();
// The folders looked in, in order, for the message of a game that finds none.
std::vector<std::filesystem::path> assetFolderCandidates();
// Points the game at another folder: test programs live elsewhere in the build tree.
void useAssetFolder(std::filesystem::path folder);

} // namespace platform
