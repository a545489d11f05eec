// The stand-in host: the console: post, error and what the host says itself.
#include "hosts/standin/state.h"

namespace tk::host::detail {

std::string vformat(const char* fmt, va_list ap) {
    char small[1024];
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

void console_line(bool is_error, std::string text) {
    guard::Suspend quiet;  // the console may be written from anywhere
    if (S().echo) std::fprintf(stderr, "%s%s\n", is_error ? "error: " : "", text.c_str());
    S().console.push_back({is_error, std::move(text)});
}

void host_error(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    console_line(true, vformat(fmt, ap));
    va_end(ap);
}

}  // namespace tk::host::detail

namespace tk {
using namespace tk::host;
using namespace tk::host::detail;

void post(const char* fmt, ...) {
    guard::Suspend quiet;  // the console is the host's, wherever it is written from
    va_list ap;
    va_start(ap, fmt);
    console_line(false, vformat(fmt, ap));
    va_end(ap);
}

void error(const char* fmt, ...) {
    guard::Suspend quiet;
    va_list ap;
    va_start(ap, fmt);
    console_line(true, vformat(fmt, ap));
    va_end(ap);
}

}  // namespace tk

namespace tk::host {
using namespace tk::host::detail;

const std::vector<Line>& console() {
    return S().console;
}

std::vector<std::string> console_texts() {
    std::vector<std::string> out;
    for (auto& l : S().console) out.push_back(l.text);
    return out;
}

void clear_console() {
    S().console.clear();
}

void echo_console(bool on) {
    S().echo = on;
}

}  // namespace tk::host
