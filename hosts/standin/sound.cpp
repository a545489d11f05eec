// Sound files through libsndfile.
#include <sndfile.h>

#include <cstdio>

#include "hosts/standin/host.h"

namespace tk::host {

// Reads and writes whole sound files through libsndfile, with samples held as interleaved floats
// in a Sound. Both functions return false on failure and put the reason in why if it is given.
bool read_sound(const std::string& path, Sound& out, std::string* why) {
    SF_INFO in{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &in);
    if (!f) {
        if (why) *why = path + ": " + sf_strerror(nullptr);
        return false;
    }
    out.chans = in.channels;
    out.sample_rate = static_cast<float>(in.samplerate);
    out.samples.assign(static_cast<std::size_t>(in.frames * in.channels), 0.0f);
    sf_count_t got = sf_readf_float(f, out.samples.data(), in.frames);
    sf_close(f);
    // A file may hold fewer frames than its header says; the unread zeros are cut off.
    if (got < in.frames) out.samples.resize(static_cast<std::size_t>(got * in.channels));
    return true;
}

bool write_sound(const std::string& path, const Sound& s, std::string* why) {
    SF_INFO info{};
    info.channels = static_cast<int>(s.chans < 1 ? 1 : s.chans);
    info.samplerate = static_cast<int>(s.sample_rate > 0 ? s.sample_rate : 44100);
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    // written next to the target and renamed, so a failed write leaves no half file
    std::string temp = path + ".partial";
    SNDFILE* f = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!f) {
        if (why) *why = path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Whole frames only: 5 samples in 2 channels make 2 frames.
    sf_count_t frames = static_cast<sf_count_t>(s.samples.size()) / info.channels;
    sf_count_t put = sf_writef_float(f, s.samples.data(), frames);
    sf_close(f);
    // The rename is tried only after every frame was accepted, so a short write leaves an existing
    // target as it was.
    if (put != frames || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        if (why) *why = path + ": could not write";
        return false;
    }
    return true;
}

}  // namespace tk::host
