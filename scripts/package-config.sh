# Sourced by test.sh and check-package.sh: configures a build folder the way the Debian package is
# built — Release, Debian's own compiler and linker flags with all hardening, the program in games/
# as Debian has games — so that the suite's build is also the package's and is compiled once.
#   configure_as_package DIR [more cmake arguments...]
configure_as_package() {
    local dir=$1
    shift
    local flags="DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_BINDIR=games -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        -DCMAKE_C_FLAGS="$(env $flags CFLAGS) $(env $flags CPPFLAGS)" \
        -DCMAKE_CXX_FLAGS="$(env $flags CXXFLAGS) $(env $flags CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(env $flags LDFLAGS)" \
        -DCMAKE_MODULE_LINKER_FLAGS="$(env $flags LDFLAGS)" \
        "$@" >/dev/null
}
