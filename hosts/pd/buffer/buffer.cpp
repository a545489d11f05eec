// buffer~ for Pure Data: a named sample buffer as the objects expect one, 32-bit
// floats with the channels interleaved. Pd's own arrays hold one channel of
// Pd words each, so they cannot be read in place this way; this class keeps
// its own memory and loads and saves sound files with libsndfile.
//
//   [buffer~ name]                 empty, one channel
//   [buffer~ name frames channels] that many zeroed frames
//   [buffer~ name file.wav]        loaded from the file
//
// Messages: "read file", "write file", "size frames [channels]", "clear",
// "import array [channel]" (a copy of a Pd array).
// Objects see new memory as they bind: at every block, or at their next "dsp"
// or "setbuf". Deleting a buffer~ rebuilds Pd's chain, so every object binds
// again and finds it gone.
#include <sndfile.h>

#include <climits>
#include <string>

#include "frame/frame.h"
#include "hosts/pd/pd_adapter.h"

namespace {

struct Buffer {
    tk::t_buffer b;  // what objects read, through the name's s_thing
    long views;      // "dblclick" count
};

constexpr long MAX_CHANNELS = 64;
constexpr long MAX_SAMPLES = LONG_MAX / static_cast<long>(sizeof(float)) / 2;

std::size_t bytes_of(long frames, long chans) {
    return static_cast<std::size_t>(frames) * static_cast<std::size_t>(chans) * sizeof(float);
}

void buffer_release(Buffer* x) {
    if (x->b.b_samples) tk::t_freebytes(x->b.b_samples, bytes_of(x->b.b_frames, x->b.b_nchans));
    x->b.b_samples = nullptr;
    x->b.b_frames = 0;
}

// New zeroed memory for frames x chans; what fits of the old frames is kept
// when `keep` is set. False (and the buffer unchanged) when it cannot be had.
bool buffer_alloc(Buffer* x, long frames, long chans, bool keep) {
    if (frames < 0 || chans < 1 || chans > MAX_CHANNELS || frames > MAX_SAMPLES / chans) {
        tk::error("buffer~: %s: cannot hold %ld frames of %ld channels", x->b.b_name->s_name,
                  frames, chans);
        return false;
    }
    float* fresh = nullptr;
    if (frames > 0) {
        fresh = static_cast<float*>(tk::t_getbytes(bytes_of(frames, chans)));
        if (!fresh) {
            tk::error("buffer~: %s: out of memory", x->b.b_name->s_name);
            return false;
        }
        std::memset(fresh, 0, bytes_of(frames, chans));
        if (keep && x->b.b_samples) {
            long common_frames = frames < x->b.b_frames ? frames : x->b.b_frames;
            long common_chans = chans < x->b.b_nchans ? chans : x->b.b_nchans;
            for (long f = 0; f < common_frames; ++f)
                for (long c = 0; c < common_chans; ++c)
                    fresh[f * chans + c] = x->b.b_samples[f * x->b.b_nchans + c];
        }
    }
    buffer_release(x);
    x->b.b_samples = fresh;
    x->b.b_frames = frames;
    x->b.b_nchans = chans;
    x->b.b_valid = 1;
    return true;
}

bool buffer_load(Buffer* x, tk::t_symbol* file) {
    std::string path;
    if (!file || !file->s_name[0] || !tk::pd::find_file(&x->b.b_obj, file->s_name, path)) {
        tk::error("buffer~: %s: can't find sound file \"%s\"", x->b.b_name->s_name,
                  file ? file->s_name : "");
        return false;
    }
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    if (!sf) {
        tk::error("buffer~: %s: can't read \"%s\": %s", x->b.b_name->s_name, path.c_str(),
                  sf_strerror(nullptr));
        return false;
    }
    long frames = info.frames > MAX_SAMPLES ? MAX_SAMPLES : static_cast<long>(info.frames);
    bool ok = buffer_alloc(x, frames, info.channels, false);
    if (ok && frames > 0) {
        sf_count_t got = sf_readf_float(sf, x->b.b_samples, frames);
        if (got < frames)
            buffer_alloc(x, got > 0 ? static_cast<long>(got) : 0, info.channels, true);
    }
    sf_close(sf);
    return ok;
}

Buffer* buffer_new(const tk::Args& args) {
    if (!args.is_symbol(0) || !args.symbol(0)->s_name[0]) {
        tk::error("buffer~: needs a name");
        return nullptr;
    }
    auto* x = tk::new_object<Buffer>();
    if (!x) return nullptr;
    x->b.b_name = args.symbol(0);
    x->b.b_nchans = 1;
    x->b.b_valid = 1;
    if (args.is_symbol(1)) {
        buffer_load(x, args.symbol(1));
    } else if (args.is_number(1)) {
        long chans = args.is_number(2) ? args.integer(2) : 1;
        buffer_alloc(x, args.integer(1) > 0 ? args.integer(1) : 0, chans, false);
    }
    tk::pd::bind_name(&x->b.b_obj, x->b.b_name);
    return x;
}

void buffer_free(Buffer* x) {
    tk::pd::unbind_name(&x->b.b_obj, x->b.b_name);
    buffer_release(x);
}

void buffer_read(Buffer* x, tk::t_symbol* file) {
    buffer_load(x, file);
}

void buffer_write(Buffer* x, tk::t_symbol* file) {
    if (!file || !file->s_name[0]) {
        tk::error("buffer~: %s: write needs a file name", x->b.b_name->s_name);
        return;
    }
    std::string path = tk::pd::write_path(&x->b.b_obj, file->s_name);
    SF_INFO info{};
    info.samplerate = static_cast<int>(tk::new_sample_rate());
    info.channels = static_cast<int>(x->b.b_nchans);
    std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : "";
    bool aiff = ext == ".aif" || ext == "aiff";
    info.format = (aiff ? SF_FORMAT_AIFF : SF_FORMAT_WAV) | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf) {
        tk::error("buffer~: %s: can't write \"%s\": %s", x->b.b_name->s_name, path.c_str(),
                  sf_strerror(nullptr));
        return;
    }
    if (x->b.b_frames > 0) sf_writef_float(sf, x->b.b_samples, x->b.b_frames);
    sf_close(sf);
}

void buffer_size(Buffer* x, const tk::Args& args) {
    if (!args.is_number(0) || args.integer(0) < 0) {
        tk::error("buffer~: %s: size needs a frame count of 0 or more", x->b.b_name->s_name);
        return;
    }
    long chans = args.is_number(1) ? args.integer(1) : x->b.b_nchans;
    buffer_alloc(x, args.integer(0), chans, true);
}

// Copies a Pd array into one channel: the buffer grows to the array's length
// and to that channel if it must; other channels keep their samples.
void buffer_import(Buffer* x, tk::t_symbol* array, long channel) {
    long size = tk::pd::array_size(array->s_name);
    if (size < 0) {
        tk::error("buffer~: %s: no array named \"%s\"", x->b.b_name->s_name, array->s_name);
        return;
    }
    if (channel < 0 || channel >= MAX_CHANNELS) {
        tk::error("buffer~: %s: no channel %ld", x->b.b_name->s_name, channel);
        return;
    }
    long frames = size > x->b.b_frames ? size : x->b.b_frames;
    long chans = channel + 1 > x->b.b_nchans ? channel + 1 : x->b.b_nchans;
    if (channel == 0 && x->b.b_nchans == 1)
        frames = size;  // a mono buffer takes the array's length
    if ((frames != x->b.b_frames || chans != x->b.b_nchans) &&
        !buffer_alloc(x, frames, chans, true))
        return;
    for (long f = 0; f < x->b.b_frames; ++f) x->b.b_samples[f * chans + channel] = 0.0f;
    tk::pd::array_copy(array->s_name, x->b.b_samples + channel, chans, size);
}

void buffer_clear(Buffer* x) {
    if (x->b.b_samples) std::memset(x->b.b_samples, 0, bytes_of(x->b.b_frames, x->b.b_nchans));
}

// The view of the buffer: Pd has no window for it, so the console tells.
void buffer_dblclick(tk::t_object* ob) {
    auto* x = reinterpret_cast<Buffer*>(ob);
    ++x->views;
    tk::post("buffer~ %s: %ld frames, %ld channel%s", x->b.b_name->s_name, x->b.b_frames,
             x->b.b_nchans, x->b.b_nchans == 1 ? "" : "s");
}

}  // namespace

TK_MAIN {
    tk::class_new<buffer_new, buffer_free>("buffer~");
    tk::message<buffer_read>("read");
    tk::message<buffer_write>("write");
    tk::message<buffer_size>("size");
    tk::message<buffer_clear>("clear");
    tk::message<buffer_import, tk::A_SYM, tk::A_DEFLONG>("import");
    static constexpr short internal[] = {tk::A_CANT, tk::A_NOTHING};
    tk::addmess(reinterpret_cast<tk::method>(buffer_dblclick), "dblclick", internal);
    tk::pd::add_silent_dsp();
    return 0;
}
