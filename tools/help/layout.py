"""Places an example graph in rows: every box below the boxes that feed it, a
box that only sends (a message, a number, a toggle) in the row just above
what it feeds, the boxes of a row side by side. Sizes come from the writer,
so rows never overlap and boxes in a row never touch."""


def layers(graph):
    preds = {id(n): [] for n in graph.nodes}
    succs = {id(n): [] for n in graph.nodes}
    for a, _, b, _ in graph.edges:
        preds[id(b)].append(a)
        succs[id(a)].append(b)
    layer = {}

    def depth(n, seen=()):
        if id(n) in layer:
            return layer[id(n)]
        if id(n) in seen:
            return 0
        d = 0
        for p in preds[id(n)]:
            d = max(d, depth(p, seen + (id(n),)) + 1)
        layer[id(n)] = d
        return d

    for n in graph.nodes:
        depth(n)
    # senders with no input sit just above the first box they feed; repeat
    # so that a chain of senders (loadbang, trigger, messages) follows
    for _ in range(len(graph.nodes)):
        moved = False
        for n in graph.nodes:
            if not succs[id(n)]:
                continue
            target = min(layer[id(s)] for s in succs[id(n)]) - 1
            if target > layer[id(n)] and all(layer[id(p)] < target for p in preds[id(n)]):
                layer[id(n)] = target
                moved = True
        if not moved:
            break
    return layer


def place(graph, size, left, top, gap_x=20, gap_y=26, width=900):
    """Positions {id(node): (x, y)} and the bottom-right corner used; a row
    wider than width goes on below itself."""
    layer = layers(graph)
    rows = {}
    for n in graph.nodes:
        rows.setdefault(layer[id(n)], []).append(n)
    # each row in the order of where its inputs come from, so lines run short
    preds = {id(n): [] for n in graph.nodes}
    for a, _, b, _ in graph.edges:
        preds[id(b)].append(a)
    order = {id(n): k for k, n in enumerate(graph.nodes)}
    placed = {}
    for k in sorted(rows):
        def key(n):
            xs = [placed[id(p)] for p in preds[id(n)] if id(p) in placed]
            return (sum(xs) / len(xs) if xs else float(order[id(n)]) * 1e-3, order[id(n)])
        rows[k].sort(key=key)
        x = 0
        for n in rows[k]:
            placed[id(n)] = x
            x += size(n)[0] + gap_x
    pos = {}
    y = top
    right = left
    for k in sorted(rows):
        x = left
        height = 0
        for n in rows[k]:
            w, h = size(n)
            if x > left and x + w > left + width:
                right = max(right, x - gap_x)
                x = left
                y += height + gap_y
                height = 0
            pos[id(n)] = (x, y)
            x += w + gap_x
            height = max(height, h)
        right = max(right, x - gap_x)
        y += height + gap_y
    return pos, (right, y - gap_y)
