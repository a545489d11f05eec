"""Checks that the [pd META] of every class's help patch (pd/help/<class>-help.pd)
agrees with the reference: the DESCRIPTION is the class text's summary; the
INLET_n and OUTLET_n entries are numbered from 0 and cover the inlets and
outlets of the reference's instance (or end in "and so on" / "one ... per"
where their number follows the creation arguments), each beginning with the
kind of data the reference gives there; ARGUMENTS names as many arguments as
the class text ("none" for none); LICENSE names the project's license.

    meta.py --describe TKDESCRIBE --plugins DIR --work DIR
"""

import argparse
import os
import re
import sys

import texts

LICENSE_FIELD = "MIT (see the tildekit LICENSE file)"
# Words that say an entry stands for a number of inlets or outlets that
# follows the creation arguments.
MORE = re.compile(r"\band so on\b|\bone (inlet|outlet) per\b|\bfor (each|every)\b")


def unescape(s):
    s = s.replace("\\,", ",").replace("\\;", ";").replace("\\$", "$")
    s = re.sub(r"\s+,", ",", s)
    return re.sub(r"\s+", " ", s).strip()


def read_meta(path):
    """The fields of the [pd META] subpatch: name -> text."""
    with open(path, encoding="utf-8") as f:
        data = f.read()
    records = [re.sub(r"\s+", " ", r).strip() for r in re.split(r"(?<!\\);\s*(?:\n|$)", data)]
    fields, inside = {}, False
    for r in records:
        if r.startswith("#N canvas") and r.endswith(" META 0"):
            inside = True
            continue
        if inside and r.startswith("#X restore"):
            break
        if inside:
            m = re.match(r"^#X text -?\d+ -?\d+ ([A-Z_0-9]+) ?(.*)$", r)
            if m:
                fields[m.group(1)] = unescape(m.group(2))
    return fields


def kind_of(assist):
    m = re.match(r"^\(([^)]*)\)", assist)
    return set(m.group(1).split("/")) if m else set()


def check_ports(fields, prefix, ports, accepted, problems, where):
    entries = sorted(int(k[len(prefix):]) for k in fields if re.match(prefix + r"\d+$", k))
    if entries != list(range(len(entries))):
        problems.append("%s: %s entries are not numbered 0, 1, 2 ...: %s" % (where, prefix, entries))
        return
    covered = set(entries)
    for n in entries:
        covered |= {int(j) for j in re.findall(prefix + r"(\d+)", fields[prefix + str(n)])}
    more = bool(entries) and bool(MORE.search(fields[prefix + str(entries[-1])]))
    if any(n >= len(ports) for n in covered):
        problems.append("%s: names %s%d, the reference has %d" % (where, prefix, max(covered),
                                                                  len(ports)))
    elif len(covered) < len(ports) and not more:
        problems.append("%s: %s entries cover %d of the reference's %d"
                        % (where, prefix.rstrip("_").lower() + "s", len(covered), len(ports)))
    for n in entries:
        if n >= len(ports):
            continue
        first = fields[prefix + str(n)].split(" ")[0].rstrip(":")
        ok = accepted(n)
        if first not in ok:
            problems.append("%s: %s%d begins with '%s'; the reference has %s there (%s)"
                            % (where, prefix, n, first, " or ".join(sorted(ok)),
                               ports[n]["assist"] or "no assist text"))


def check_class(e, help_path):
    where = os.path.relpath(help_path, texts.ROOT)
    if not os.path.exists(help_path):
        return ["%s: missing help patch" % where]
    fields = read_meta(help_path)
    info, doc = e["info"], e["doc"]
    problems = []
    for f in ("DESCRIPTION", "INLET_0", "OUTLET_0", "ARGUMENTS", "LICENSE", "VERSION"):
        if f not in fields:
            problems.append("%s: [pd META] has no %s" % (where, f))
    if "DESCRIPTION" in fields and fields["DESCRIPTION"] != doc["summary"]:
        problems.append("%s: DESCRIPTION '%s' differs from the reference's '%s'"
                        % (where, fields["DESCRIPTION"], doc["summary"]))
    if fields.get("LICENSE") not in (None, LICENSE_FIELD):
        problems.append("%s: LICENSE '%s', the project's is '%s'" % (where, fields["LICENSE"],
                                                                   LICENSE_FIELD))
    if "ARGUMENTS" in fields:
        text = fields["ARGUMENTS"]
        count = 0 if text == "none" else len([a for a in text.split(",") if a.strip()])
        if count != len(doc["arguments"]):
            problems.append("%s: ARGUMENTS names %d, the reference %d (%s)"
                            % (where, count, len(doc["arguments"]),
                               ", ".join(a["head"].split(" ")[0] for a in doc["arguments"]) or "none"))

    def inlet_kinds(n):
        port = info["inlets"][n]
        ok = kind_of(port["assist"])
        if port["signal"]:
            # a signal inlet may be there only for the chain (a class whose
            # first inlet takes no sound still has one); its assist kind and,
            # at inlet 0, the messages stand as well
            ok.add("signal")
        if n in info["float_inlets"]:
            ok.add("float")
        if n in info["int_inlets"]:
            ok.add("int")
        if n == 0:
            ok |= {k for k in ("bang", "float", "int") if info[k]}
            if any(m["selector"] not in texts.HOST_ONLY for m in info["messages"]):
                ok.add("messages")
        return ok

    def outlet_kinds(n):
        port = info["outlets"][n]
        return {"signal"} if port["signal"] else kind_of(port["assist"])

    check_ports(fields, "INLET_", info["inlets"], inlet_kinds, problems, where)
    check_ports(fields, "OUTLET_", info["outlets"], outlet_kinds, problems, where)
    return problems


def main(argv):
    ap = argparse.ArgumentParser(description="checks the help patches' META against the reference")
    ap.add_argument("--describe", required=True)
    ap.add_argument("--plugins", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args(argv)
    try:
        entries, problems = texts.load_all(a.describe, a.plugins, a.work)
    except texts.TextError as err:
        print(err, file=sys.stderr)
        return 1
    for e in entries:
        if e["doc"] and e["info"]:
            problems += check_class(e, os.path.join(texts.ROOT, "pd", "help",
                                                    e["name"] + "-help.pd"))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d disagreement(s) between the help patches and the reference" % len(problems),
              file=sys.stderr)
        return 1
    print("the [pd META] of %d help patches agrees with the reference" % len(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
