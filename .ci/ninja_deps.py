"""The files each object file's compilation read, as Ninja keeps them: the checks that read a
build's include lists share this reader."""
import functools
import os
import subprocess


def ninja_lists(build_folder):
    """The files each object file's compilation read, by object file, from the depfiles that
    the compiler wrote and Ninja keeps in .ninja_deps; None where Ninja holds them stale."""
    result = subprocess.run(["ninja", "-C", build_folder, "-t", "deps"], capture_output=True,
                            text=True)
    if result.returncode != 0:
        return None

    @functools.lru_cache(maxsize=None)
    def absolute(name):  # most headers are in every list
        return os.path.abspath(os.path.join(build_folder, name))

    lists, read = {}, None
    for line in result.stdout.splitlines():
        if line and not line[0].isspace():
            target, _, state = line.partition(": ")
            read = set() if "(VALID)" in state else None
            lists[absolute(target)] = read
        elif read is not None and line.strip():
            read.add(absolute(line.strip()))
    return lists
