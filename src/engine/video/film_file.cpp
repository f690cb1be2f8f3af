/*
 * Takes a film from the web when its source contains a colon, otherwise from the resources, and
 * hands over its bytes whole.
 */
#include "engine/video/film_file.h"

FilmFile::FilmFile(std::string from, float deadline) : source(std::move(from)) {
    if (source.find(':') != source.npos) // The download refuses all schemes but the web's.
        download.emplace(source, downloadLimit, deadline);
}

MediaBytes FilmFile::bytes() const {
    if (download && download->failed())
        throw MediaError(download->error());
    if (download)
        return std::make_shared<std::string>(download->bytes());
    // Resources are looked up only now, so a missing film counts as arrived and fails here.
    const auto file = Resources::find(Resources::Kind::film, source);
    auto content = file ? Resources::readFile(*file) : std::nullopt;
    if (!content)
        throw MediaError("there is no such film");
    return std::make_shared<std::string>(std::move(*content));
}
