#!/usr/bin/env bash
# Cross-builds the binary package for another architecture with
# dpkg-buildpackage -a (Debian's cross compilers, no tests), checks that it
# holds a program for that processor, unpacks it beside this machine's
# packages (installing it would replace this architecture's kalmur) and runs
# its program under qemu-user on a desktop of its own: a result, the error
# box, EXIT with status 0 (tests/e2e/smoke.py). The program's libraries
# are the architecture's own, installed through multiarch. The package
# stays in OUT_DIR, where make release takes it; unchanged sources are not
# built again (packaging/build-package).
# Usage: cross_package_test.sh SOURCE_DIR OUT_DIR ARCH   (e.g. arm64)
set -euo pipefail
top=$(realpath "$1") out=$(realpath -m "$2") arch=$3
here=$(dirname "$0")
source "$here/checks.sh"
source "$here/package_checks.sh"

cpu=$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)
# The ELF machine names readelf gives, per GNU processor name.
declare -A elf_machine=([aarch64]=AArch64 [arm]=ARM [i686]="Intel 80386"
  [powerpc64le]=PowerPC64 [riscv64]=RISC-V [s390x]="IBM S/390" [x86_64]="Advanced Micro Devices X86-64")

rm -rf "$out/root"
step "dpkg-buildpackage -a $arch"
DEB_BUILD_OPTIONS="nocheck noddebs" build_package "$top" "$out" -B -a "$arch" --build-profiles=nocheck
debs=("$out"/kalmur_*_"$arch".deb)
deb=${debs[0]}
expect_file "$deb"
ls -l "$deb"
[[ $(dpkg-deb --field "$deb" Architecture) == "$arch" ]] || fail "$deb is not for $arch"
dpkg-deb --field "$deb" Depends

# lintian knows a cross build's faults too, such as a program for
# another processor than the package's.
step "lintian"
lint_cleanly "$deb"

step "the program is for $cpu"
dpkg-deb --extract "$deb" "$out/root"
program=$out/root/usr/bin/kalmur
expect_file "$program"
machine=$(readelf --file-header "$program" | sed -n 's/^ *Machine: *//p')
[[ $machine == "${elf_machine[$cpu]}" ]] || fail "kalmur is built for '$machine', not $cpu"

step "the program under qemu-$cpu, through its window"
/usr/bin/python3 "$top/tests/e2e/supervisor.py" --program "$program" --runner "qemu-$cpu" \
  --deadline 600 smoke || fail "the $arch program failed its run through the window"

pass
