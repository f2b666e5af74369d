# Sourced by the scripts that start Wine: wine_env PREFIX sets the environment Wine runs in.
# A test prefix gets HOME and the XDG folders on a scratch folder beside it, inside the build
# tree: Wine links the prefix's user folders (Desktop, Documents, Downloads ...) into HOME and
# keeps its recycle bin under XDG_DATA_HOME, so nothing a test does can reach the developer's
# own files. VYR_WINE_REAL_HOME=1 keeps the caller's home (a person running the program).
wine_env() {
  local prefix=$1
  export WINEPREFIX=$prefix WINEARCH=win32
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono or Gecko installers while the prefix is created.
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
  if [ -z "${VYR_WINE_REAL_HOME:-}" ]; then
    local home="$prefix-home"
    export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config
    export XDG_CACHE_HOME=$home/.cache
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
  fi
}
