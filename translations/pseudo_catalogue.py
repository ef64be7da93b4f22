#!/usr/bin/env python3
"""Makes the pseudo-language catalogue the widget tests probe the windows with: every message of a
catalogue gathered from the sources (lupdate's output) translated as its own source text, marked
and lengthened by two fifths, so that a text shown without the marks was never looked up (English
left in the window) and a text that no longer fits was laid out for English only.

    pseudo_catalogue.py GATHERED.ts PSEUDO.ts

"Hit" becomes "[~Hit~]", "&Stand" "[~&Stand~]", "Hand %1 of %2" "[~Hand %1 of %2~~~]": the
placeholders, access keys and HTML tags are kept, and the marks go inside a rich text's outer
tags so that Qt still takes it for rich text."""

import math
import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE, PAD = "[~", "~]", "~"


def visible_length(text):
    return len(re.sub(r"<[^>]*>", "", text))


def mark(text):
    if not text:
        return text
    pad = PAD * max(0, math.ceil(0.4 * visible_length(text)) - len(OPEN) - len(CLOSE))
    stripped = text.lstrip()
    if stripped.startswith("<") and ">" in stripped:
        # Rich text: the marks go after the first tag and before the last, so that the text still
        # starts with a tag (Qt::mightBeRichText) and the marks are shown as text.
        lead = len(text) - len(stripped)
        first = text.index(">", lead) + 1
        last = text.rfind("<")
        if last < first or not text.rstrip().endswith(">"):
            last = len(text)
        return text[:first] + OPEN + text[first:last] + pad + CLOSE + text[last:]
    return OPEN + text + pad + CLOSE


def main(gathered, pseudo):
    tree = ET.parse(gathered)
    root = tree.getroot()
    # English plural rules: one form for one, one for the rest.
    root.set("language", "en")
    root.set("sourcelanguage", "en")
    count = 0
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = mark(source)
        else:
            translation.text = mark(source)
        count += 1
    if count == 0:
        sys.exit("%s holds no message" % gathered)
    tree.write(pseudo, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
