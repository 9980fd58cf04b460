; Per-user installer for kalmur.exe: no administrator rights, one folder
; under the user's local application data, one Start-menu shortcut, one
; entry in Apps & features; the uninstaller takes all three away again.
;
; makensis -DPROGRAM=<kalmur.exe> -DVERSION=<x.y.z> -DOUTFILE=<setup.exe>
;          [-DINSTALLER_ICON=<.ico>] kalmur.nsi

!ifndef PROGRAM | VERSION | OUTFILE
  !error "PROGRAM, VERSION and OUTFILE must be defined"
!endif

; 64-bit: the program is 64-bit, and a 64-bit Wine alone runs only this stub.
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user
; The installed file gets the time it is installed at, not the build's:
; the installer holds no file time, and two builds give the same bytes.
SetDateSave off

; The product's name, its publisher and copyright: the same as kalmur.exe's.
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_PRODUCT "' PRODUCT '"'
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_PUBLISHER "' PUBLISHER '"'
!searchparse /file "${__FILEDIR__}/publisher.h" '#define KALMUR_COPYRIGHT "' COPYRIGHT '"'
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalmur"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
!ifdef INSTALLER_ICON
  Icon "${INSTALLER_ICON}"
  UninstallIcon "${INSTALLER_ICON}"
!endif

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; The shell folders ($SMPROGRAMS) are the user's own, not All Users'.
Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Kalmur"
  SetOutPath "$INSTDIR"
  File "/oname=kalmur.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut shows the program's own icon (MAINICON, the first in the file).
  CreateShortCut "${SHORTCUT}" "$INSTDIR\kalmur.exe" "" "$INSTDIR\kalmur.exe" 0 \
      SW_SHOWNORMAL "" "Cumulative probability P(x<X) of the exponential distribution"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalmur.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there, by name: a folder chosen by the user
; may hold other files, so it is removed only when it is left empty.
Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\kalmur.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
