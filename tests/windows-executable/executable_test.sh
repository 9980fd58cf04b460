#!/usr/bin/env bash
# kalmur.exe stands on its own: it imports only DLLs that every Windows
# brings (no C++ runtime, no libgcc, no winpthread, no toolkit beside it),
# and it stays at most 1 MiB.
# Usage: executable_test.sh KALMUR_EXE OBJDUMP
set -euo pipefail

program=$1
objdump=$2
max_bytes=$((1024 * 1024))

# Windows' own DLLs, in lower case; the API sets (api-ms-win-*) are Windows' too.
windows_dlls=(
  advapi32.dll comctl32.dll comdlg32.dll dwmapi.dll gdi32.dll imm32.dll kernel32.dll
  msvcrt.dll ole32.dll oleacc.dll oleaut32.dll shcore.dll shell32.dll shlwapi.dll
  ucrtbase.dll uiautomationcore.dll user32.dll uxtheme.dll version.dll
)

fail() { echo "FAIL: $*" >&2; exit 1; }

size=$(stat -c %s "$program")
echo "kalmur.exe: $size bytes"
(( size <= max_bytes )) || fail "kalmur.exe has $size bytes, more than $max_bytes"

mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' |
                        tr '[:upper:]' '[:lower:]' | sort -u)
(( ${#imports[@]} > 0 )) || fail "objdump found no imports in $program"
echo "imports: ${imports[*]}"
for dll in "${imports[@]}"; do
  [[ $dll == api-ms-win-* ]] && continue
  printf '%s\n' "${windows_dlls[@]}" | grep -qxF "$dll" || fail "kalmur.exe imports $dll, which Windows does not bring"
done
echo PASS
