// The page elements behind the widget layer's controls (see page.h), and
// the fonts they are drawn in. Linked into the program as an emscripten
// library; the look of each kind of element is page.css's.

mergeInto(LibraryManager.library, {
  $KalmurPage: {
    elements: [null],
    // The system colours a TColor names, in its order: clBtnFace,
    // clWindow, clWindowText.
    colors: ['ButtonFace', 'Field', 'FieldText'],
    makers: [
      function () {
        var form = document.createElement('main');
        form.className = 'kalmur-form';
        form.hidden = true;
        // The caption, where a window's title bar would say it to a
        // screen reader; the browser's frame shows it to the eye.
        var caption = document.createElement('h1');
        caption.className = 'kalmur-caption';
        form.append(caption);
        KalmurKeyboard.watchForm(form);
        document.body.append(form);
        KalmurNews.region();
        return form;
      },
      function () {
        var label = document.createElement('div');
        label.className = 'kalmur-label';
        return label;
      },
      function () {
        var edit = document.createElement('input');
        edit.className = 'kalmur-edit';
        edit.type = 'text';
        edit.inputMode = 'decimal';
        edit.autocomplete = 'off';
        edit.spellcheck = false;
        edit.setAttribute('autocapitalize', 'off');
        KalmurKeyboard.watchEdit(edit);
        return edit;
      },
      function () {
        var button = document.createElement('button');
        button.className = 'kalmur-button';
        button.type = 'button';
        KalmurKeyboard.watchButton(button);
        return button;
      },
    ],

    element: function (number) {
      return KalmurPage.elements[number] || null;
    },

    numberOf: function (element) {
      return element ? KalmurPage.elements.indexOf(element) : -1;
    },

    cssFont: function (face, pixels, bold, italic) {
      var family = UTF8ToString(face);
      return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + pixels + 'px ' +
             (family ? JSON.stringify(family) + ', ' : '') + 'sans-serif';
    },

    // A canvas outside the page measures text without the page being
    // laid out anew for each measurement.
    measuring: function () {
      if (!KalmurPage.context) KalmurPage.context = new OffscreenCanvas(1, 1).getContext('2d');
      return KalmurPage.context;
    },

    // Ascent plus descent of the font, each rounded up, as FreeType and
    // GDI give a font's line its whole pixels. Browsers round the two to
    // the nearest pixel themselves, so they are measured at 1024 pixels,
    // where that rounding is lost in the scaling (and which no browser
    // caps), and scaled down.
    lineHeight: function (face, pixels, bold, italic) {
      var font = KalmurPage.cssFont(face, pixels, bold, italic);
      var known = KalmurPage.lineHeights[font];
      if (known) return known;
      var context = KalmurPage.measuring();
      var measured = 1024;
      context.font = KalmurPage.cssFont(face, measured, bold, italic);
      var metrics = context.measureText('0');
      var whole = function (extent) { return Math.ceil(extent * pixels / measured - 0.01); };
      return KalmurPage.lineHeights[font] =
          whole(metrics.fontBoundingBoxAscent) + whole(metrics.fontBoundingBoxDescent);
    },
    // By the font's CSS: the window's fonts are set many times over while
    // its definition is read.
    lineHeights: {},

    // Measured as a label draws it: one line, tabs expanded to every
    // eighth blank's width, nothing wrapped. Measured on a canvas, so that
    // the page is not laid out for every caption.
    textWidth: function (font, text) {
      var context = KalmurPage.measuring();
      context.font = font;
      var tabStop = 8 * context.measureText(' ').width;
      var width = 0;
      text.split('\t').forEach(function (piece, i) {
        if (i > 0) width = (Math.floor(width / tabStop) + 1) * tabStop;
        width += context.measureText(piece).width;
      });
      // A hair under a whole pixel is that pixel: sums of advances are
      // not exact.
      return Math.ceil(width - 1 / 64);
    },
  },

  kalmur_page_create__deps: ['$KalmurPage', '$KalmurKeyboard', '$KalmurNews'],
  kalmur_page_create: function (kind) {
    KalmurPage.elements.push(KalmurPage.makers[kind]());
    return KalmurPage.elements.length - 1;
  },

  kalmur_page_remove__deps: ['$KalmurPage'],
  kalmur_page_remove: function (number) {
    var element = KalmurPage.element(number);
    if (element) element.remove();
    KalmurPage.elements[number] = null;
  },

  kalmur_page_place__deps: ['$KalmurPage'],
  kalmur_page_place: function (number, parent) {
    var element = KalmurPage.element(number);
    var container = KalmurPage.element(parent);
    if (container) {
      container.append(element);
    } else {
      element.remove();
    }
  },

  kalmur_page_set_shown__deps: ['$KalmurPage'],
  kalmur_page_set_shown: function (number, shown) {
    KalmurPage.element(number).hidden = !shown;
  },

  kalmur_page_set_bounds__deps: ['$KalmurPage'],
  kalmur_page_set_bounds: function (number, left, top, width, height) {
    var style = KalmurPage.element(number).style;
    // A form's own place is the browser's; its size is the least its client area takes.
    if (KalmurPage.element(number).tagName == 'MAIN') {
      style.minWidth = width + 'px';
      style.minHeight = height + 'px';
      return;
    }
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  kalmur_page_set_text__deps: ['$KalmurPage'],
  kalmur_page_set_text: function (number, text) {
    var element = KalmurPage.element(number);
    var value = UTF8ToString(text);
    if (element.tagName == 'INPUT') {
      element.value = value;
    } else if (element.tagName == 'MAIN') {
      document.title = value;
      element.querySelector('.kalmur-caption').textContent = value;
    } else {
      element.textContent = value;
    }
  },

  kalmur_page_text__deps: ['$KalmurPage', 'malloc'],
  kalmur_page_text: function (number) {
    var element = KalmurPage.element(number);
    return allocateUTF8(element.tagName == 'INPUT' ? element.value : element.textContent);
  },

  kalmur_page_set_font__deps: ['$KalmurPage'],
  kalmur_page_set_font: function (number, face, pixels, bold, italic, color) {
    var element = KalmurPage.element(number);
    element.style.font = KalmurPage.cssFont(face, pixels, bold, italic);
    // The text stands at the top of its line, as the desktop draws it.
    element.style.lineHeight = KalmurPage.lineHeight(face, pixels, bold, italic) + 'px';
    element.style.color = KalmurPage.colors[color];
  },

  kalmur_page_inherit_font__deps: ['$KalmurPage'],
  kalmur_page_inherit_font: function (number) {
    var style = KalmurPage.element(number).style;
    style.font = style.lineHeight = style.color = '';
  },

  kalmur_page_set_background__deps: ['$KalmurPage'],
  kalmur_page_set_background: function (number, color) {
    KalmurPage.element(number).style.backgroundColor = KalmurPage.colors[color];
  },

  kalmur_page_set_right_aligned__deps: ['$KalmurPage'],
  kalmur_page_set_right_aligned: function (number, right) {
    KalmurPage.element(number).style.textAlign = right ? 'right' : 'left';
  },

  kalmur_page_line_height__deps: ['$KalmurPage'],
  kalmur_page_line_height: function (face, pixels, bold, italic) {
    return KalmurPage.lineHeight(face, pixels, bold, italic);
  },

  kalmur_page_text_width__deps: ['$KalmurPage'],
  kalmur_page_text_width: function (face, pixels, bold, italic, text) {
    return KalmurPage.textWidth(KalmurPage.cssFont(face, pixels, bold, italic), UTF8ToString(text));
  },

  kalmur_page_focus__deps: ['$KalmurPage'],
  kalmur_page_focus: function (number) {
    KalmurPage.element(number).focus();
  },

  kalmur_page_focused__deps: ['$KalmurPage'],
  kalmur_page_focused: function () {
    return Math.max(KalmurPage.numberOf(document.activeElement), 0);
  },
});
