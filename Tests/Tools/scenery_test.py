"""Bakes small layout and skeleton sources, and reads their text forms."""
import json
import unittest

from bake_test import BakeCase, sheet

PICTURES = {"A/a.svg": sheet('<picture path="P/a, P/b"><dot/></picture>')}


class Scenery(BakeCase):
    def layout(self, body, top="", files={}):
        self.bake(PICTURES | files | {"A/a.layouts.json": f'{{folder: "P", {top} "a.json": {{{body}}}}}'})
        return json.loads((self.assets / "a.json").read_text())

    def test_repeats_and_templates(self):
        shared = '{templates: {cell: {name: "$id$n", picture: "$size.png", with: {size: "a"}, children: [{name: "own"}]}}}'
        layout = self.layout(
            """children: [
                {each: {id: ["x", "y"], left: [5, 9]}, use: "cell", tag: "${left * 2}"},  // columns
                {each: ["b"], use: "cell", id: "z", size: "$item", children: [{each: 2, name: "more$i"}]},
            ]""",
            'include: ["../B/shared.layouts.json"],',
            {"B/shared.layouts.json": shared},
        )
        nodes = layout["root"]["children"]
        self.assertEqual(
            [(node["name"], node["source"], node.get("tag")) for node in nodes],
            [("x1", "P/a.png", 10), ("y2", "P/a.png", 18), ("z1", "P/b.png", None)],
        )
        self.assertEqual([child["name"] for child in nodes[2]["children"]], ["own", "more0", "more1"])

    def test_keys(self):
        cases = [  # What the second of two nodes is given, its channel, and the (frame, value) that come out.
            ("{dx: {0: 0, 10: 5}, delay: 2, repeat: 2}", "X", [(2, 30), (12, 35), (12, 30), (22, 35)]),
            ('"pop stagger=3 length=9"', "ScaleX", [(3, 0), (12, 2)]),
            ('["fadeIn", "fadeOut delay=40"]', "Opacity", [(0, 0), (15, 255), (40, 255), (55, 0)]),
            ('"nod length=20"', "Rotation", [(0, 0), (20, 8)]),
            ('{at: {4: ["right-10", 0]}}', "X", [(4, -10)]),
            ('{color: "blue"}', "Blue", [(0, 255)]),
        ]
        animations = ", ".join(f'case{n}: {{"n*": {case[0]}}}' for n, case in enumerate(cases))
        layout = self.layout(
            f'children: [{{each: 2, name: "n$n", at: [30, 0], scale: 2}}], animations: {{{animations}}}',
            "motions: {nod: {turn: {0: 0, 10: 8}}},",
        )
        for (source, prop, keys), animation in zip(cases, layout["animations"], strict=True):
            (channel,) = [c for c in animation["channels"] if (c["name"], c["property"]) == ("n2", prop)]
            self.assertEqual([(key["frame"], key["value"]) for key in channel["keys"]], keys, source)

    def test_frame_ranges_keep_clear_of_fixed_ones(self):
        layout = self.layout("animations: {a: {length: 10}, b: {length: 30}, c: {from: 20, length: 5}, d: {length: 3}}")
        self.assertEqual([animation["start"] for animation in layout["animations"]], [0, 26, 20, 11])

    def test_absolute_skeletons_count_from_their_origin(self):
        bones = '{name: "a", at: [10, 20], children: [{name: "b", at: [15, 20], children: [{picture: "P/a.png"}]}]}'
        self.bake(PICTURES | {"A/a.skeletons.json": f'{{"s.json": {{absolute: true, children: [{bones}]}}}}'})
        baked = json.loads((self.assets / "s.json").read_text())
        self.assertEqual([(bone["x"], bone["y"]) for bone in baked["bones"]], [(0, 0), (20, 40), (10, 0), (0, 0)])

    def test_faults_name_file_and_line(self):
        cases = {
            'children: [{name: "a" at: [1, 2]}]': "expected ,",
            'children: [{picture: "P/none.png"}]': "nothing bakes P/none.png",
            'children: [{file: "L/none.csb"}]': "nothing bakes L/none.csb",
            'children: [{file: "L/walker.csb", play: "run"}]': 'no animation "run" in L/walker.csb',
            'children: [{skeleton: "L/walker.json", play: "run"}]': 'no animation "run" in L/walker.json',
            'children: [{picture: "P/a.png", click: "go"}]': '"click" means nothing here',
            'children: [{at: ["middle", 0]}]': "is not like",
            'children: [{name: "$who"}]': "who",
            'children: [{use: "none"}]': 'no template "none"',
            'animations: {a: {ghost: "pop"}}': 'no node "ghost"',
            'children: [{each: 2, name: "a"}], animations: {a: {a: "pop"}}': "give a path",
            'animations: {a: {".": "dance"}}': 'no motion "dance"',
            'animations: {a: {".": {x: {"5 fast": 1}}}}': "'fast' is none of",
            "animations: {a: {from: 0, length: 9}, b: {from: 9}}": "too early",
        }
        sources = {f"A/{n}.layouts.json": f'{{\n"{n}.csb": {{\n{body}\n}}}}' for n, body in enumerate(cases)}
        for kind, ending in (("layouts", "csb"), ("skeletons", "json")):
            sources[f"A/walker.{kind}.json"] = f'{{"L/walker.{ending}": {{animations: {{walk: {{length: 9}}}}}}}}'
        errors = self.run_bake(PICTURES | sources).stderr
        for n, message in enumerate(cases.values()):
            self.assertRegex(errors, f"A/{n}.layouts.json:3: .*{message}")


if __name__ == "__main__":
    unittest.main()
