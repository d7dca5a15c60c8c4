#!/usr/bin/env python3
"""Builds the Windows executables with another CMake generator and checks
their headers.

Usage: check_generator.py CMAKE SOURCE_DIR TOOLCHAIN_FILE SCRATCH_DIR GENERATOR

Configures the source tree in SCRATCH_DIR as the Windows build with
GENERATOR (the one this build does not use), builds both executables and
runs check_headers.py on them: the link rule, with its finishing step, must
work with Ninja and with the Makefile generators alike.
"""
import os
import subprocess
import sys


def main(cmake, source, toolchain, scratch, generator):
    build = os.path.join(scratch, generator.replace(" ", "-").lower())
    env = {k: v for k, v in os.environ.items() if k not in ("CMAKE_TOOLCHAIN_FILE", "CMAKE_GENERATOR")}
    subprocess.run([cmake, "-S", source, "-B", build, "-G", generator, "-DCMAKE_BUILD_TYPE=Release",
                    "-DBUILD_TESTING=OFF", "-DCMAKE_TOOLCHAIN_FILE=" + toolchain],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    subprocess.run([cmake, "--build", build, "--target", "Mirelda", "Corvane", "-j", "4"],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    exes = [os.path.join(build, name, name + ".exe") for name in ("Mirelda", "Corvane")]
    headers = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_headers.py")
    return subprocess.run([sys.executable, headers, *exes]).returncode


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit("usage: check_generator.py CMAKE SOURCE_DIR TOOLCHAIN_FILE SCRATCH_DIR GENERATOR")
    sys.exit(main(*sys.argv[1:]))
