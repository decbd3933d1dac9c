; SPDX-License-Identifier: GPL-3.0-or-later
; Tarvenock's setup for 64-bit Windows, built by makensis (scripts/windows-packages) from the
; installed layout that `cmake --install` makes, with these defines:
;   TARVENOCK_VERSION   the program's version
;   TARVENOCK_OUTFILE   the setup to write
;   TARVENOCK_ICON      the program icon
;   TARVENOCK_LICENSE   the licence shown before installing
;   TARVENOCK_LISTS     the folder of the file lists (packaging/windows/nsis_file_lists.py)
;
; It installs for every user of the computer, so it asks for an administrator: the programs and
; their DLLs in $INSTDIR\bin\, the help files and translations in $INSTDIR\share\tarvenock\ (where
; an installed copy looks for them, bin\..\share\tarvenock\), the licence in
; $INSTDIR\share\doc\tarvenock\; a Start-menu entry for all users, and the uninstaller, registered
; in HKLM's list of programs. /S installs and uninstalls without a window. The uninstaller removes
; those files and the folders they leave empty, nothing else: the user's settings and tape live in
; the user's own folders and stay.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; No file's time goes into the setup: the same files give the same bytes.
SetDateSave off
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "${TARVENOCK_LISTS}/size.nsh"

!define TARVENOCK_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvenock"

Name "Tarvenock ${TARVENOCK_VERSION}"
OutFile "${TARVENOCK_OUTFILE}"
InstallDir "$PROGRAMFILES64\Tarvenock"
; A later setup installs over the copy already installed, wherever it went.
InstallDirRegKey HKLM "${TARVENOCK_KEY}" "InstallLocation"
BrandingText "Tarvenock ${TARVENOCK_VERSION}"

VIProductVersion "${TARVENOCK_VERSION}.0.0"
VIAddVersionKey "ProductName" "Tarvenock"
VIAddVersionKey "CompanyName" "The Tarvenock project"
VIAddVersionKey "FileDescription" "Tarvenock ${TARVENOCK_VERSION} setup"
VIAddVersionKey "FileVersion" "${TARVENOCK_VERSION}"
VIAddVersionKey "ProductVersion" "${TARVENOCK_VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 The Tarvenock project. GPL-3.0-or-later."

!define MUI_ICON "${TARVENOCK_ICON}"
!define MUI_UNICON "${TARVENOCK_ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\tarvenock.exe"
!insertmacro MUI_PAGE_LICENSE "${TARVENOCK_LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tarvenock"
  !include "${TARVENOCK_LISTS}/install.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Tarvenock.lnk" "$INSTDIR\bin\tarvenock.exe" "" \
                 "$INSTDIR\bin\tarvenock.exe" 0
  WriteRegStr HKLM "${TARVENOCK_KEY}" "DisplayName" "Tarvenock"
  WriteRegStr HKLM "${TARVENOCK_KEY}" "DisplayVersion" "${TARVENOCK_VERSION}"
  WriteRegStr HKLM "${TARVENOCK_KEY}" "Publisher" "The Tarvenock project"
  WriteRegStr HKLM "${TARVENOCK_KEY}" "DisplayIcon" "$\"$INSTDIR\bin\tarvenock.exe$\",0"
  WriteRegStr HKLM "${TARVENOCK_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${TARVENOCK_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKLM "${TARVENOCK_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${TARVENOCK_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${TARVENOCK_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${TARVENOCK_KEY}" "EstimatedSize" ${TARVENOCK_SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Tarvenock.lnk"
  !include "${TARVENOCK_LISTS}/uninstall.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${TARVENOCK_KEY}"
SectionEnd
