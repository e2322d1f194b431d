#include "platform/AssetFolder.h"

// Test and benchmark programs live in the build tree's tests/ and bench/ folders, not beside
// its assets, so they name the built folder before anything asks for it.
namespace {
const bool kUsesBuiltAssets = (platform::useAssetFolder(FS_ASSET_DIR), true);
}
