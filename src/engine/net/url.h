#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Url {

/// Whether this is an http or https address with a host, and free of blanks and control characters.
/// Nothing else is ever fetched, played or opened.
bool isWeb(std::string_view address);

/// Whether the game may fetch from this address: only over https, since whoever sits on the network
/// could change what plain http brings, and with it the pages that a child opens with one tap. Plain
/// http is let through only to this very machine, where the tests' servers listen.
bool isSecure(std::string_view address);

/// The file of `folder` that a server would answer for a path such as "video/1.mp4?v=2".
/// Nothing when there is none, or when the path or a link leads out of the folder.
std::optional<std::filesystem::path> fileIn(const std::filesystem::path& folder, std::string_view path);

} // namespace Url
