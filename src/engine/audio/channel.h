#pragma once

#include "engine/audio/sample_reader.h"

#include <optional>
#include <string>

/// One sound on its way to the speaker, decoded a little ahead of what is heard. Without a speaker
/// it does nothing. It starts with the first `feed` and stops when it is destroyed.
class Channel {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool music = false;
    };

    /// Turns all but music down to nothing, films included. What plays goes on unheard.
    static inline bool onlyMusic = false;

    /// `name` labels the log line if the sound proves damaged.
    Channel(std::string name, MediaBytes bytes, double fromSeconds);
    ~Channel();
    Channel(const Channel&) = delete;

    /// Once a frame while it is to be heard. False when all of it has been.
    bool feed(const Settings& settings);
    /// Until the next `feed`.
    void pause();
    static void pauseAll();

private:
    int dropPlayedBuffers();
    std::vector<std::int16_t> nextBlock(bool loop);

    std::string name;
    MediaBytes bytes;
    double start;
    std::unique_ptr<SampleReader> reader;
    bool exhausted = false;
    unsigned source = 0; ///< OpenAL's name for it; 0 while there is none.
};
