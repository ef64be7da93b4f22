#!/usr/bin/python3
"""Runs Orca as its own command does with --debug-file (every phrase it speaks is logged as
"SPEECH OUTPUT: '...'"), but without the command's one-reader-per-user rule: the command ends, or
with --replace kills, every other Orca of the user, which would end the Orca of another test or of
another person on the same machine. The screen-reader tests run it inside a session of their own.

    orca_logged.py LOGFILE"""

import sys

sys.prefix = "/usr"
sys.path.insert(1, "/usr/lib/python3/dist-packages")

from orca import debug  # noqa: E402

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so a test reads each phrase as it is spoken.
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
