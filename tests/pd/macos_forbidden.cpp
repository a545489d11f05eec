// Calls a Pd operation that hosts/pd/pd.def does not list (sys_vgui) and a C
// library function that hosts/max/darwin/libSystem.txt does not (getenv): the
// macOS externals' link must refuse both (pd.macos.link_refuses).
extern "C" void sys_vgui(const char*, ...);
extern "C" char* getenv(const char*);

extern "C" __attribute__((visibility("default"))) void tkforbidden_setup() {
    sys_vgui("%s\n", getenv("HOME"));
}
