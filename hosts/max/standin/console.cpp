// The Max stand-in host's console: post and error, and the lines the tests read.
#include "hosts/max/standin/state.h"

using namespace standin::core;

namespace standin::core {

// Appends one entry to the console log while holding the host lock, so posts from several threads
// don't interleave in the vector. The echo has to come first, because push_back moves text away.
void line(bool is_error, std::string text, const void* object) {
    Hold h(host_lock());
    if (S().echo) std::fprintf(stderr, "%s%s\n", is_error ? "error: " : "", text.c_str());
    S().console.push_back({std::move(text), is_error, object});
}

void host_error(const char* fmt, ...) {
    // vsnprintf cuts a longer text to 1023 characters and a terminator.
    char text[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    line(true, text);
}

// Max hands post and error at most 16 bytes of arguments: two words on Win64.
void count_overrun(const char* fmt) {
    int conversions = 0;
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') continue;
        // "%%" prints a percent sign and takes no argument. Both characters are stepped over, or
        // the second would count as a new conversion: "%s: %ld%%" counts 2 and passes, "%s: %ld of
        // %ld" counts 3 and is an overrun.
        if (p[1] == '%') {
            ++p;
            continue;
        }
        ++conversions;
    }
    if (conversions > 2) {
        Hold h(host_lock());
        ++S().format_overruns;
    }
}

void post_v(bool is_error, const char* fmt, va_list ap, const void* object) {
    // The count reads only fmt, so ap is still unread when vsnprintf walks it.
    count_overrun(fmt);
    char text[4096];
    std::vsnprintf(text, sizeof text, fmt, ap);
    line(is_error, text, object);
}

}  // namespace standin::core

namespace max {
extern "C" {

void post(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    post_v(false, fmt, ap);
    va_end(ap);
}
void error(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    post_v(true, fmt, ap);
    va_end(ap);
}
void object_error(t_object* x, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    post_v(true, fmt, ap, x);
    va_end(ap);
}

}  // extern "C"
}  // namespace max

namespace standin {

long console_count() {
    return static_cast<long>(S().console.size());
}
bool console_line(long k, char* dst, std::size_t room, bool* is_error) {
    if (k < 0 || k >= console_count()) return false;
    const Line& l = S().console[static_cast<std::size_t>(k)];
    // Cuts the text to room - 1 characters. With no dst or no room the call still reports is_error
    // and returns true.
    if (dst && room) std::snprintf(dst, room, "%s", l.text.c_str());
    if (is_error) *is_error = l.is_error;
    return true;
}
const void* console_object(long k) {
    if (k < 0 || k >= console_count()) return nullptr;
    return S().console[static_cast<std::size_t>(k)].object;
}
void console_clear() {
    S().console.clear();
}
void console_echo(bool on) {
    S().echo = on;
}

}  // namespace standin
