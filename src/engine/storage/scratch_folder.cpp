#include "engine/storage/scratch_folder.h"

#include "engine/base/errands.h"

#include <cstdlib>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : former(fs::current_path()) {
    Errands::finishAll(); // Those that are sent use the current folder.
    std::string pattern = fs::temp_directory_path() / "bramblenuts-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder in " + fs::temp_directory_path().string());
    folder = pattern;
    fs::current_path(folder);
}

ScratchFolder::~ScratchFolder() {
    Errands::finishAll();
    std::error_code ignored;
    fs::current_path(former, ignored);
    fs::remove_all(folder, ignored);
}
