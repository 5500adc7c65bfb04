#!/usr/bin/env bash
# Checks what ZYQ Rumbel puts on a system. The argument is either the Debian package (its files, its
# dependencies and its maintainer scripts are checked) or a build folder (installed with
# `cmake --install --prefix /usr` into a temporary folder first). Prints what is wrong; exits 1 if anything is.
set -euo pipefail
target=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
problem() { echo "check-install: $*" >&2; failed=1; }

if [[ $target == *.deb ]]; then
  listing=$(dpkg-deb -c "$target")
  dpkg-deb -x "$target" "$root"
  depends=$(dpkg-deb -f "$target" Depends)
  for dep in qt6-qpa-plugins libqt6widgets6 libqt6serialport6 libhidapi-hidraw0 libasound2; do
    grep -q "$dep" <<<"$depends" || problem "Depends lacks $dep: $depends"
  done
  recommends=$(dpkg-deb -f "$target" Recommends)
  for rec in fonts-liberation fonts-wine xdg-utils; do
    grep -q "$rec" <<<"$recommends" || problem "Recommends lacks $rec: $recommends"
  done
  [[ $(basename "$target") == zyq-rumbel_$(dpkg-deb -f "$target" Version)_$(dpkg-deb -f "$target" Architecture).deb ]] ||
    problem "file name $(basename "$target") is not zyq-rumbel_<version>_<arch>.deb"
  control=$(mktemp -d)
  dpkg-deb -e "$target" "$control"
  for script in postinst prerm; do
    [ -x "$control/$script" ] || problem "no executable $script"
    sh -n "$control/$script" || problem "$script does not parse"
  done
  # A postrm would keep the package listed by dpkg after dpkg -r, until a purge.
  [ -e "$control/postrm" ] && problem "the package has a postrm"
  # Where no udev daemon or no systemd runs, udevadm and systemctl fail: the maintainer scripts must
  # succeed all the same. Failing stand-ins show that without touching this machine's devices and units;
  # they write down how they were called.
  mkdir "$control/bin"
  calls=$control/calls
  for tool in udevadm systemctl; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$calls" >"$control/bin/$tool"
    chmod +x "$control/bin/$tool"
  done
  run_script() {
    : >"$calls"
    PATH="$control/bin:$PATH" "$control/$1" "${@:2}" || problem "$* fails without udev and systemd"
  }
  run_script postinst configure
  # On removal the prerm disables the kiosk unit (stopping it, too, where systemd runs); on an upgrade
  # it leaves the unit alone.
  for action in remove deconfigure; do
    run_script prerm "$action"
    grep -qx 'systemctl --system disable zyq-rumbel-kiosk.service' "$calls" || problem "prerm $action does not disable the kiosk unit"
  done
  for action in upgrade failed-upgrade; do
    run_script prerm "$action" 0.1
    [ -s "$calls" ] && problem "prerm $action touches the kiosk unit: $(cat "$calls")"
  done
  rm -rf "$control"
  echo "$listing"
else
  DESTDIR="$root" cmake --install "$target" --prefix /usr >/dev/null
fi

files=(usr/bin/zyq-rumbel usr/bin/zyq-rumbel-card
       usr/lib/udev/rules.d/60-zyq-rumbel.rules
       usr/lib/systemd/system/zyq-rumbel-kiosk.service
       usr/share/applications/zyq-rumbel.desktop
       usr/share/icons/hicolor/scalable/apps/zyq-rumbel.svg
       usr/share/doc/zyq-rumbel/operator-guide.md usr/share/doc/zyq-rumbel/kiosk.md)
for file in "${files[@]}"; do [ -f "$root/$file" ] || problem "missing /$file"; done
[ -e "$root/usr/bin/zyq-rumbel-bench" ] && problem "the benchmark is installed"

# systemd reads the kiosk unit without a complaint. systemd-analyze checks it in the installed tree, with
# the system's own units beside it for its dependencies; it needs no running systemd.
unit=$root/usr/lib/systemd/system/zyq-rumbel-kiosk.service
cp -a --no-clobber /usr/lib/systemd/system/. "$root/usr/lib/systemd/system/"
if ! complaints=$(systemd-analyze verify --root="$root" --man=no zyq-rumbel-kiosk.service 2>&1) || [ -n "$complaints" ]; then
  problem "systemd-analyze verify: $complaints"
fi
# Its sandbox scores 3.3 (systemd-analyze's exposure, 0 to 10); loosening it must be a decision made here.
exposure=$(systemd-analyze security --offline=yes --threshold=35 "$unit") ||
  problem "the kiosk unit is less confined: $(tail -1 <<<"$exposure")"
# Settings the program cannot run under: ProtectClock, and the usual SystemCallFilter sets, filter the
# adjtimex that reads the clock's synchronised status; PrivateDevices and DeviceAllow cut off the readers,
# the sound or the display; ProtectHome hides the folder the operator saves into.
forbidden=$(grep -E '^(ProtectClock|SystemCallFilter|PrivateDevices|DeviceAllow|ProtectHome)=' "$unit") &&
  problem "the kiosk unit takes away what the program uses: $forbidden"

rules=$root/usr/lib/udev/rules.d/60-zyq-rumbel.rules
for text in 'TAG+="uaccess"' 'GROUP="plugdev"' 'MODE="0660"' 'ENV{ID_MM_DEVICE_IGNORE}="1"'; do
  grep -qF "$text" "$rules" || problem "the rules lack $text"
done
grep -q '0666' "$rules" && problem "the rules open the reader to everyone (0666)"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/zyq-rumbel.desktop" || problem "desktop entry invalid"
fi
file "$root/usr/share/icons/hicolor/scalable/apps/zyq-rumbel.svg" | grep -q 'SVG' || problem "icon is not SVG"

# The installed programs answer without a display.
for program in zyq-rumbel zyq-rumbel-card; do
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version) ||
    problem "$program --version failed"
  [[ $version == "$program "[0-9]* ]] || problem "$program --version printed: $version"
done
if [[ $target == *.deb ]]; then
  lines=$("$root/usr/bin/zyq-rumbel-card" --reader virtual-hid dump 2>/dev/null | wc -l)
  [ "$lines" -eq 128 ] || problem "zyq-rumbel-card --reader virtual-hid dump printed $lines lines"
fi

[ $failed -eq 0 ] && echo "check-install: $target is complete"
exit $failed
