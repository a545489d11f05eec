// What the Pure Data adapter offers beyond frame/host_api.h, for the classes
// that belong to the Pd build itself (buffer~). Objects never include this.
#pragma once

#include <string>

#include "frame/host_api.h"

namespace tk::pd {

// Binds the Pd object of `x` to `name`, so that objects find it as the
// symbol's s_thing (and Pd messages sent to the name reach it).
void bind_name(t_object* x, t_symbol* name);
// Undoes bind_name; the name then shows the next object of the same class
// still bound to it, or nothing.
void unbind_name(t_object* x, t_symbol* name);

// Looks `file` up beside the patch of `x` and on Pd's search path. True with
// the full path in `path` when the file exists.
bool find_file(t_object* x, const char* file, std::string& path);
// The path `file` stands for when written from the patch of `x`.
std::string write_path(t_object* x, const char* file);

// The length of the Pd array named `name`, or -1 when there is none.
long array_size(const char* name);
// Copies up to `frames` values of the Pd array `name` to dst[0], dst[stride],
// dst[2 * stride]...; returns how many it copied.
long array_copy(const char* name, float* dst, long stride, long frames);

// Gives the class being registered a "dsp" method that adds nothing, so Pd
// rebuilds its chain (and objects bind again) when an instance is deleted.
void add_silent_dsp();

}  // namespace tk::pd
