# Sourced by what runs Windows programs under Wine in the build folder's own prefix:
# tools/wine_run.sh, and the bench, which keeps one Wine session for all its runs.
#
#     wine_env BUILD_DIR    exports Wine's variables, and sets wine_dir
#
# The prefix is BUILD_DIR/wine/prefix; Wine's home, caches and menus stay under
# BUILD_DIR/wine, so nothing is written in the user's home.
wine_env() {
  wine_dir=$1/wine
  mkdir -p "$wine_dir/home" "$wine_dir/tmp"
  export WINEPREFIX=$wine_dir/prefix WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko to offer to install, and no menu entries or file associations made.
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  export HOME=$wine_dir/home XDG_CONFIG_HOME=$wine_dir/home/.config XDG_CACHE_HOME=$wine_dir/home/.cache
  export XDG_DATA_HOME=$wine_dir/home/.local/share TMPDIR=$wine_dir/tmp
}
