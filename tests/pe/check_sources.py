#!/usr/bin/env python3
"""Checks that both builds compile the same framework and program sources.

Usage: check_sources.py CMAKE SOURCE_DIR TOOLCHAIN_FILE SCRATCH_DIR

Configures the source tree twice in SCRATCH_DIR, as the Linux build and as
the Windows build (with TOOLCHAIN_FILE), reads both builds' lists from
CMake's file API and compares, target by target, the sources that lie in the
framework's and the programs' folders. It also checks that the Windows build
compiles against the toolchain's Windows headers only, not the Linux
platform's.
"""
import glob
import json
import os
import subprocess
import sys
import unittest

ARGS = {}
TARGETS = ["framework_w", "framework_a", "mirelda_lib", "corvane_lib", "Mirelda", "Corvane"]
SHARED_FOLDERS = ("framework/", "common/", "Mirelda/", "Corvane/")
QUERY = os.path.join(".cmake", "api", "v1", "query", "codemodel-v2")


def codemodel(build_dir):
    """{target name: target object} of the build's file-API reply."""
    reply = os.path.join(build_dir, ".cmake", "api", "v1", "reply")
    index = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    assert index, f"no file-API reply in {build_dir}"
    with open(index[-1]) as f:
        model_file = next(o["jsonFile"] for o in json.load(f)["objects"] if o["kind"] == "codemodel")
    with open(os.path.join(reply, model_file)) as f:
        configuration = json.load(f)["configurations"][0]
    targets = {}
    for t in configuration["targets"]:
        with open(os.path.join(reply, t["jsonFile"])) as f:
            targets[t["name"]] = json.load(f)
    return targets


def configure(name, *options):
    """The code model of a fresh build of the source tree, configured only."""
    build = os.path.join(ARGS["scratch"], name)
    query = os.path.join(build, QUERY)
    os.makedirs(os.path.dirname(query), exist_ok=True)
    open(query, "w").close()
    env = {k: v for k, v in os.environ.items() if k != "CMAKE_TOOLCHAIN_FILE"}
    subprocess.run([ARGS["cmake"], "-S", ARGS["source"], "-B", build, "-G", "Ninja",
                    "-DBUILD_TESTING=OFF", *options], check=True, env=env, stdout=subprocess.DEVNULL)
    return codemodel(build)


def shared_sources(target):
    """The target's source files in the framework's and programs' folders,
    relative to the source tree."""
    return sorted(s["path"] for s in target.get("sources", [])
                  if not s.get("isGenerated") and s["path"].startswith(SHARED_FOLDERS))


def include_dirs(target):
    return {i["path"] for group in target.get("compileGroups", []) for i in group.get("includes", [])}


class SameSources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.linux = configure("linux")
        cls.windows = configure("windows", "-DCMAKE_TOOLCHAIN_FILE=" + ARGS["toolchain"])

    def test_same_sources_in_both_builds(self):
        for name in TARGETS:
            with self.subTest(target=name):
                self.assertIn(name, self.windows)
                self.assertIn(name, self.linux)
                self.assertEqual(shared_sources(self.windows[name]), shared_sources(self.linux[name]))
        every = {s for name in TARGETS for s in shared_sources(self.windows[name])}
        for folder in SHARED_FOLDERS:
            self.assertTrue(any(s.startswith(folder) for s in every), f"nothing from {folder}")

    def test_windows_build_uses_the_toolchain_headers(self):
        platform = os.path.join(os.path.realpath(ARGS["source"]), "platform")
        for name in TARGETS:
            with self.subTest(target=name):
                used = {os.path.realpath(d) for d in include_dirs(self.windows[name])}
                self.assertFalse({d for d in used if (d + os.sep).startswith(platform + os.sep)})


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit("usage: check_sources.py CMAKE SOURCE_DIR TOOLCHAIN_FILE SCRATCH_DIR")
    ARGS.update(zip(["cmake", "source", "toolchain", "scratch"], sys.argv[1:]))
    unittest.main(argv=sys.argv[:1], verbosity=2)
