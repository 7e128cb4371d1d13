"""The files each object file's compilation read, as Ninja keeps them, and whether a list is still
true of the files: the checks that read a build's include lists share this reader."""
import functools
import os
import subprocess


def ninja_lists(build_folder):
    """The files each object file's compilation read, in the compiler's order, by object file,
    from the depfiles that the compiler wrote and Ninja keeps in .ninja_deps; None where Ninja
    holds them stale."""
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
            read = [] if "(VALID)" in state else None
            lists[absolute(target)] = read
        elif read is not None and line.strip():
            read.append(absolute(line.strip()))
    return lists


@functools.lru_cache(maxsize=None)
def modified(path):
    try:
        return os.path.getmtime(path)
    except OSError:
        return None


def fresh(output, read):
    """The list where the object file is newer than every file it names, else None: a source
    or header changed or gone since the build."""
    built = modified(output)
    if read is None or built is None:
        return None
    return read if all((modified(path) or built + 1) <= built for path in read) else None
