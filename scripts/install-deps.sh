#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
    cmake g++ git
    qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-templates
    qml6-module-qtqml-workerscript qml6-module-qttest
    # The tests ask the QML engine for the compiled document through its private interface
    qt6-declarative-private-dev
    # End-to-end run on a real X server, its screenshots, and the Windows resource check
    xvfb xauth xdotool imagemagick python3-xlib binutils-mingw-w64-x86-64
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then
        # Root is CI or a fresh machine, where nobody may be there to answer a question.
        apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get)
    else
        # A sudo rule may allow apt-get and nothing else: then sudo refuses env as well as a
        # variable set on its command line. A person is at the keyboard in that case, so the
        # plain command, with whatever questions it asks, is the one to run.
        apt_get=(sudo apt-get)
    fi
    "${apt_get[@]}" update
    "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
fi
