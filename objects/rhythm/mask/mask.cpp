// mask~: passes clicks through a stored list of values, its mask. Each click
// (a non-zero sample) is replaced by the value at the mask position, which then
// advances; a value of 0 swallows the click. Masks live at numbered locations,
// are recalled by number, played once or looped, and chained into sequences.
// In index mode the click's value picks the position.
#include <cmath>

#include "frame/frame.h"

namespace {

constexpr long LOCATIONS = 1024;  // mask locations 0 to 1023
constexpr long MASK_ROOM = 256;   // values a mask holds
constexpr long SEQUENCE_ROOM = 1024;
constexpr long COPY_ROOM = 8192;  // samples of the input copied at a time

struct Mask {
    float values[MASK_ROOM];
    long length;  // 1 to MASK_ROOM
};

struct MaskObject {
    tk::t_pxobject header;
    // stored masks
    Mask* masks[LOCATIONS];  // null where nothing is stored
    long stored[LOCATIONS];  // locations holding a mask, in the order first stored
    long stored_count;
    // sequence
    long sequence[SEQUENCE_ROOM];
    long sequence_length;  // 0: no sequencing
    long sequence_read;    // entry recalled at the next completion
    // flags
    short mute;
    short gate;       // 0: silent while positions advance
    short phaselock;  // "recall" keeps the position
    short indexmode;  // the click's value picks the position
    short noloop;     // play the mask once, then mute
    // perform state
    long current;           // location of the current mask, -1 for none
    long position;          // next mask index to use
    float copy[COPY_ROOM];  // input and output may share memory
};

constexpr const char* mask_inlets[] = {"(signal) Trigger Impulses"};
constexpr const char* mask_outlets[] = {"(signal) Masked Impulses"};
constexpr tk::AssistTable mask_assist{mask_inlets, mask_outlets};

bool mask_location_ok(long location) {
    return location >= 0 && location < LOCATIONS;
}

// Stores the values as the mask at `location` (both checked by the caller).
// Without memory for it the mask is not stored and the message changes nothing.
void mask_store(MaskObject* x, long location, const tk::Args& values) {
    Mask*& m = x->masks[location];
    if (!m) {
        m = tk::new_array<Mask>(1);
        if (!m) {
            tk::class_error("out of memory");
            return;
        }
        x->stored[x->stored_count++] = location;
    }
    for (long i = 0; i < values.size(); ++i) m->values[i] = static_cast<float>(values.number(i));
    m->length = values.size();
}

bool mask_has(const MaskObject* x, long location) {
    return mask_location_ok(location) && x->masks[location];
}

void mask_report_missing(long location) {
    tk::error("no pattern stored at location %d", static_cast<int>(location));
}

// Makes the mask at `location` current. The perform routine recalls the next
// mask of a sequence through here too, report of an empty location included.
void mask_recall_location(MaskObject* x, long location) {
    if (!mask_has(x, location)) {
        mask_report_missing(location);
        return;
    }
    x->current = location;
    if (!x->phaselock) x->position = 0;
}

MaskObject* mask_new(const tk::Args& args) {
    auto* x = tk::new_object<MaskObject>();
    if (!x) return nullptr;
    tk::z_dsp_setup(&x->header, 1);
    tk::outlet_new(&x->header.z_ob, "signal");
    x->gate = 1;
    x->current = -1;
    if (!args.empty()) {
        if (args.size() > MASK_ROOM)
            tk::error("mask is limited to length %d", static_cast<int>(MASK_ROOM));
        mask_store(x, 0, args.take(MASK_ROOM));  // keep the first values
        if (x->masks[0]) x->current = 0;
    }
    return x;
}

void mask_free(MaskObject* x) {
    tk::z_dsp_free(&x->header);
    for (Mask*& m : x->masks) tk::free_array(m, 1);
}

void mask_perform(MaskObject* x, const tk::Signals<1, 1>& s) {
    const float* in = s.in[0];
    float* out = s.out[0];
    const long n = s.n;
    if (x->current < 0) {  // no mask to play
        s.silence();
        return;
    }
    long position = x->position;
    // the block goes through the copy in pieces of at most COPY_ROOM samples;
    // each output sample depends only on the input sample at the same index
    for (long start = 0; start < n; start += COPY_ROOM) {
        const long piece = n - start < COPY_ROOM ? n - start : COPY_ROOM;
        for (long i = 0; i < piece; ++i) x->copy[i] = in[start + i];
        float* o = out + start;
        tk::write_zeros(o, piece);
        for (long i = 0; i < piece; ++i) {
            const float v = x->copy[i];
            if (v == 0.0f) continue;
            const Mask* m = x->masks[x->current];
            const long length = m->length;
            if (x->indexmode) {
                // a click of value 1 picks the first value; outside positions wrap
                double r = std::fmod(std::trunc(static_cast<double>(v) - 1.0),
                                     static_cast<double>(length));
                if (r < 0) r += static_cast<double>(length);
                position = (r >= 0 && r < static_cast<double>(length)) ? static_cast<long>(r) : 0;
            } else if (position >= length) {
                position = 0;  // left by a phase-locked recall of a shorter mask
            }
            if (x->gate) o[i] = m->values[position];
            if (++position < length) continue;
            position = 0;
            if (x->noloop) {
                // played once: silent for the rest of the block and after
                x->mute = 1;
                tk::write_zeros(o + i + 1, n - start - i - 1);
                x->position = position;
                return;
            }
            if (x->sequence_length > 0) {
                x->position = position;
                mask_recall_location(x, x->sequence[x->sequence_read]);
                position = x->position;
                if (++x->sequence_read >= x->sequence_length) x->sequence_read = 0;
            }
        }
    }
    x->position = position;
}

void mask_dsp(MaskObject* x, tk::t_signal** sp, short*) {
    tk::add_perform<mask_perform, &MaskObject::mute>(x, sp);
}

// ---- messages

void mask_addmask(MaskObject* x, const tk::Args& args) {
    if (args.size() < 2) {
        tk::error("must specify location and mask");
        return;
    }
    if (args.size() - 1 > MASK_ROOM) {
        tk::error("mask is limited to length %d", static_cast<int>(MASK_ROOM));
        return;
    }
    long location = args.whole<int>(0);
    if (!mask_location_ok(location)) {
        tk::error("illegal location");
        return;
    }
    mask_store(x, location, args.from(1));
}

void mask_recall(MaskObject* x, double location) {
    mask_recall_location(x, tk::truncate<int>(location));
}

void mask_sequence(MaskObject* x, const tk::Args& args) {
    const long argc = args.size();
    if (argc > SEQUENCE_ROOM) {
        tk::error("%d exceeds possible length for a sequence", static_cast<int>(argc));
        return;
    }
    if (argc < 1) {
        tk::error("you must sequence at least 1 mask");
        return;
    }
    for (long i = 0; i < argc; ++i) x->sequence[i] = args.whole<int>(i);
    if (x->sequence[0] < 0) {
        tk::post("sequencing turned off");
        x->sequence_length = 0;
        return;
    }
    x->sequence_length = argc;
    mask_recall_location(x, x->sequence[0]);
    // the next completion recalls the second entry (the first again for one entry)
    x->sequence_read = argc > 1 ? 1 : 0;
}

void mask_playonce(MaskObject* x, double location) {
    x->mute = 0;
    x->noloop = 1;
    mask_recall_location(x, tk::truncate<int>(location));
}

void mask_gozero(MaskObject* x) {
    x->position = 0;
}

void mask_showmask(MaskObject* x, double f) {
    long location = tk::truncate<int>(f);
    if (!mask_has(x, location)) {
        mask_report_missing(location);
        return;
    }
    const Mask* m = x->masks[location];
    tk::post("pattern length is %d", static_cast<int>(m->length));
    for (long i = 0; i < m->length; ++i)
        tk::post("%d: %f", static_cast<int>(i), static_cast<double>(m->values[i]));
}

}  // namespace

TK_MAIN {
    tk::class_new<mask_new, mask_free>("mask~");
    tk::dsp<mask_dsp>();
    tk::assist<mask_assist>();
    tk::message<mask_addmask>("addmask");
    tk::message<mask_recall>("recall");
    tk::message<mask_sequence>("sequence");
    tk::message<mask_playonce>("playonce");
    tk::flag_message<&MaskObject::noloop>("noloop");
    tk::message<mask_gozero>("gozero");
    tk::message<mask_showmask>("showmask");
    tk::flag_message<&MaskObject::gate>("gate");
    tk::flag_message<&MaskObject::phaselock>("phaselock");
    tk::flag_message<&MaskObject::indexmode>("indexmode");
    tk::flag_message<&MaskObject::mute>("mute");
    tk::banner();
    return 0;
}
