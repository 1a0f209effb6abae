// Stateless helpers that the screens, the lists and the rules share.
#pragma once

#include <string>
#include <string_view>

class NHelper {
public:
    // Folders, each created when it is first asked for. They do not end in a separator.

    // Downloaded resources, which take precedence over those shipped with the app.
    static const std::string& GetResFilePath();
    // Downloaded archives.
    static const std::string& GetPatchFilePath();
    // Profile pictures.
    static const std::string& GetPhotoFilePath();
    // What follows the last "/"; the whole URL when it has none.
    static std::string GetFileNameFromKakaoUrl(std::string_view url);
};
