// MaxAudio.dll of the Windows stand-in host: Max's audio names, each handed to
// the audio half of MaxAPI.dll (standin.h), where the chain lives.
#include "hosts/max/standin/standin.h"

namespace max {
extern "C" {

// C linkage keeps these names unmangled. The namespace in each call matters: a bare z_dsp_setup
// inside max would name this very function and recurse without end.
void z_dsp_setup(t_pxobject* x, long signal_inlets) {
    standin::audio::z_dsp_setup(x, signal_inlets);
}
void z_dsp_free(t_pxobject* x) {
    standin::audio::z_dsp_free(x);
}
void z_add_signalmethod() {
    standin::audio::z_add_signalmethod();
}
// Takes effect only while a "dsp64" call is in progress; at other times, or with a null fn, the
// chain reports an error and adds nothing. user comes back as the last argument of fn.
void dsp_add64(t_object* context, t_object* x, perform64_method fn, long flags, void* user) {
    standin::audio::dsp_add64(context, x, fn, flags, user);
}
float sys_getsr() {
    return standin::audio::sys_getsr();
}
int sys_getblksize() {
    return standin::audio::sys_getblksize();
}
// Gives the same number as sys_getblksize, since the host keeps a single vector size.
int sys_getmaxblksize() {
    return standin::audio::sys_getmaxblksize();
}
int sys_getdspstate() {
    return standin::audio::sys_getdspstate();
}
char* t_getbytes(long size) {
    return standin::audio::t_getbytes(size);
}
void* t_freebytes(void* p, long size) {
    return standin::audio::t_freebytes(p, size);
}
char* t_resizebytes(char* p, long old_size, long new_size) {
    return standin::audio::t_resizebytes(p, old_size, new_size);
}

t_buffer_ref* buffer_ref_new(t_object* self, t_symbol* name) {
    return standin::audio::buffer_ref_new(self, name);
}
void buffer_ref_set(t_buffer_ref* ref, t_symbol* name) {
    standin::audio::buffer_ref_set(ref, name);
}
// Null while no buffer~ is bound to the reference's name.
t_buffer_obj* buffer_ref_getobject(t_buffer_ref* ref) {
    return standin::audio::buffer_ref_getobject(ref);
}
t_max_err buffer_ref_notify(t_buffer_ref* ref, t_symbol* s, t_symbol* msg, void* sender,
                            void* data) {
    return standin::audio::buffer_ref_notify(ref, s, msg, sender, data);
}
// A null result means no lock is held, so only a non-null one is paired with buffer_unlocksamples;
// an unlock without a lock is counted as an error.
float* buffer_locksamples(t_buffer_obj* b) {
    return standin::audio::buffer_locksamples(b);
}
void buffer_unlocksamples(t_buffer_obj* b) {
    standin::audio::buffer_unlocksamples(b);
}
t_atom_long buffer_getframecount(t_buffer_obj* b) {
    return standin::audio::buffer_getframecount(b);
}
t_atom_long buffer_getchannelcount(t_buffer_obj* b) {
    return standin::audio::buffer_getchannelcount(b);
}
t_max_err buffer_setdirty(t_buffer_obj* b) {
    return standin::audio::buffer_setdirty(b);
}

}  // extern "C"
}  // namespace max
