/*
 * Resolves a name afresh on each call through the symbol's bound object, checking the class before
 * the cast; opening a view does nothing when the lookup or the method is missing.
 */
#include "buffers/buffers.h"

namespace tk::buffers {

t_buffer* find(t_symbol* name) {
    if (!name || !name->s_thing) return nullptr;
    static t_symbol* const buffer_class = gensym("buffer~");
    if (ob_sym(name->s_thing) != buffer_class) return nullptr;
    return reinterpret_cast<t_buffer*>(name->s_thing);
}

void open_view(t_symbol* name) {
    t_buffer* b = find(name);
    if (!b) return;
    static t_symbol* const selector = gensym("dblclick");
    if (method m = getfn(&b->b_obj, selector)) reinterpret_cast<bang_method>(m)(&b->b_obj);
}

}  // namespace tk::buffers
