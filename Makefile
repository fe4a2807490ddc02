# Shortcuts for the two commands of the README (scripts/run, scripts/test).
#   make run              build and start the saver (qv.scr /s) under Wine
#   make run ARGS=/c      the same for the setup dialog (or any switch)
#   make run ARGS=joinlist   the sign-up window (ARGS="setsaver PATH": the installer)
#   make test             build every tree and run every test
.PHONY: run test
ARGS ?= /s

run:
	scripts/run $(ARGS)

test:
	scripts/test
