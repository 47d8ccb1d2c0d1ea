; The setup program of the Windows build: the installed tree into Program Files, one
; Start-menu folder for every user, an entry in "Programs and Features", and an
; uninstaller that removes exactly the files it put there.
; Built by packaging/windows/make-setup, which defines:
;   VERSION   the project's version (1.0)
;   VERSION4  the same as four numbers, for the version resource (1.0.0.0)
;   TREE      the installed tree on the build machine
;   FILES     the generated install and uninstall lists (files.nsh)
;   SIZE_KB   the tree's size, for "Programs and Features"
;   OUTFILE   the setup program to write
;   ICON      (if given) the setup program's icon, an .ico file

Unicode true
; Debian's wine64 runs no 32-bit program, and the programs are 64-bit anyway.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define PRODUCT "Параллельные системы"
!define PUBLISHER "Parallel Systems Laboratory"
!define MENU_FOLDER "Параллельные системы"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ParallelLabs"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Parallel Labs"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программ «${PRODUCT}»"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define MUI_ABORTWARNING
!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!insertmacro MUI_PAGE_WELCOME
!if /FileExists "${TREE}\LICENSE.txt"
  !insertmacro MUI_PAGE_LICENSE "${TREE}\LICENSE.txt"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; One Start-menu entry for each program the tree holds, named as its desktop entry
; (a dash for the colon, which no Windows file name may hold).
!macro Shortcuts action
  !insertmacro ${action} "tovel.exe" "Лабораторная работа №1 — поиск минимума"
  !insertmacro ${action} "tovel2.exe" "Лабораторная работа №2 — минимальное покрытие"
  !insertmacro ${action} "tovel3.exe" "Лабораторная работа №3 — поиск эталона"
  !insertmacro ${action} "morvek2.exe" "morvek2 — спецпроцессор-идентификатор"
  !insertmacro ${action} "Ludra1.exe" "Демонстрация к лабораторной работе №1"
  !insertmacro ${action} "Ludra2.exe" "Демонстрация к лабораторной работе №2"
  !insertmacro ${action} "Ludra3.exe" "Демонстрация к лабораторной работе №3"
!macroend
!macro CreateShortcut exe name
  !if /FileExists "${TREE}\${exe}"
    CreateShortCut "$SMPROGRAMS\${MENU_FOLDER}\${name}.lnk" "$INSTDIR\${exe}" "" "$INSTDIR\${exe}" 0
  !endif
!macroend
!macro DeleteShortcut exe name
  Delete "$SMPROGRAMS\${MENU_FOLDER}\${name}.lnk"
!macroend

Function .onInit
  SetShellVarContext all
  SetRegView 64
  ; A second install goes where the first one is, and replaces it.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Section "install"
  ; What an earlier version installed goes first, so no stale file stays behind.
  ${If} ${FileExists} "$INSTDIR\uninstall.exe"
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  ${EndIf}

  !define INSTALL_FILES
  !include "${FILES}"
  !undef INSTALL_FILES

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\${MENU_FOLDER}"
  !insertmacro Shortcuts CreateShortcut

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  !if /FileExists "${TREE}\tovel.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tovel.exe"
  !endif
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "uninstall"
  !insertmacro Shortcuts DeleteShortcut
  RMDir "$SMPROGRAMS\${MENU_FOLDER}"

  !define UNINSTALL_FILES
  !include "${FILES}"
  !undef UNINSTALL_FILES

  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: what the users put there themselves stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
