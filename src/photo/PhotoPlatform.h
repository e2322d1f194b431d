#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/Texture.h"

// What the photos need of the phone: the screen's pixels, files, the gallery and the share sheet.
// The app fills these in; left empty, a photo is not taken and nothing is saved or shared.
struct PhotoPlatform {
    std::filesystem::path persistentDataPath;
    std::filesystem::path temporaryCachePath;

    // The frame as shown, read at the given size.
    std::function<engine::Texture(int width, int height)> readScreen;
    // Encodes the picture as PNG off the main loop and writes it, making the folder first; the
    // answer (written or not) is ready on a later frame.
    std::function<std::future<bool>(engine::Texture picture, std::filesystem::path file)> writePngAsync;
    std::function<std::optional<std::vector<std::uint8_t>>(const std::filesystem::path& file)> readFile;
    // Saves a picture into the gallery's album under the file name, whose "{0}" the gallery
    // replaces with a number that makes the name unique; like writePngAsync, off the main loop.
    std::function<std::future<bool>(engine::Texture picture, std::string album, std::string fileName)> saveToGallery;
    // Hands a file the game wrote to the share sheet.
    std::function<void(const std::filesystem::path& file, const std::string& subject, const std::string& text)> share;
};
