# Shared by the project's scripts: paths and the build step.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# ccache hits across clones and worktrees: paths under the tree are hashed
# relative to it, and the build folder's own path is left out of debug info hashes.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# A miss takes the compiler's own list of headers instead of running the
# preprocessor a second time: a cold build compiles each file once.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

# with_huge_pages <command...>: runs the command with its memory allocator
# asking for huge pages where the system gives them on request. Clang touches
# up to a gigabyte a compile; with pages of 2 MB instead of 4 kB it compiles
# in a tenth less time. (GCC keeps its own heap and gains nothing.)
with_huge_pages() {
  GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1 "$@"
}

# configure_and_build <build dir> <cmake args...>
configure_and_build() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$jobs"
}
