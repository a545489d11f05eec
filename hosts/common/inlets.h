// What every host does alike with an object's inlets: their order, and where a
// number that reaches one goes.
#pragma once

#include <vector>

#include "frame/frame.h"

namespace tk::common {

struct Inlet {
    enum class Kind { own, signal, floating, integer } kind;
    long number;  // for floatin / intin: the handler number, 1 to 9
};

// The order of inlets, left to right: the object's own inlet, then its signal
// inlets, then the extra inlets, each made with floatin / intin standing left
// of those made before (as outlets do).
inline void add_number_inlet(std::vector<Inlet>& inlets, Inlet::Kind kind, long n) {
    inlets.insert(inlets.begin() + 1, {kind, n});
}
inline void add_signal_inlets(std::vector<Inlet>& inlets, long signal_inlets) {
    if (signal_inlets <= 0) return;
    inlets[0].kind = Inlet::Kind::signal;
    for (long k = 1; k < signal_inlets; ++k)
        inlets.insert(inlets.begin() + k, {Inlet::Kind::signal, 0});
}

// The number-inlet rule: a number at an extra inlet goes to that inlet's
// float handler (a floatin inlet) or integer handler (an intin inlet, the
// number truncated toward zero), else to the other one of the same number.
// False when the inlet has neither: the host says it takes no numbers.
// ftx and inx hold a class's handlers by inlet number (entry 0: none).
inline bool number_to_inlet(const float_method (&ftx)[10], const int_method (&inx)[10],
                            const Inlet& in, t_object* x, double v) {
    const long n = in.number >= 1 && in.number <= 9 ? in.number : 0;
    if (in.kind == Inlet::Kind::floating && ftx[n])
        ftx[n](x, v);
    else if (inx[n])
        inx[n](x, truncate<long>(v));
    else if (ftx[n])
        ftx[n](x, v);
    else
        return false;
    return true;
}

}  // namespace tk::common
