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
  [ -x "$control/postinst" ] || problem "no executable postinst"
  sh -n "$control/postinst" || problem "postinst does not parse"
  # Where no udev daemon runs, udevadm fails: the postinst must succeed all the same. Failing stand-ins
  # for udevadm and systemctl show that without touching this machine's devices.
  mkdir "$control/bin"
  for tool in udevadm systemctl; do printf '#!/bin/sh\nexit 1\n' >"$control/bin/$tool"; chmod +x "$control/bin/$tool"; done
  PATH="$control/bin:$PATH" "$control/postinst" configure || problem "postinst fails without a udev daemon"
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
